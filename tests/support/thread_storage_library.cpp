// A library with thread storage of its own, opened at run time by thread_storage_threads.
thread_local char block[40];

extern "C" char* TouchThreadStorage() {
    block[0] = 1;
    return block;
}
