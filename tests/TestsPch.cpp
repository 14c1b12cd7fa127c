// The test programs share the precompiled header built with this file; it holds no code of its own.
