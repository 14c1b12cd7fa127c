// The start-up benchmark's yardstick: a process that starts and ends, linking nothing of ours.
int main() {
    return 0;
}
