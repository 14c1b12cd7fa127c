#include "platform/Log.h"

int main() {
    qx::Log::Info("Quorvex");
    return 0;
}
