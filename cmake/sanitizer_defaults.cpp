// The defaults of the sanitizer build's checks, linked into each of its programs
// (toolchain.cmake), so that a program started by hand checks as one started by a test does.
// LSAN_OPTIONS can still change them.

// The leak checker notes each block of thread storage that a library opened at run time gets,
// and for a block that starts 16 bytes past a page it takes the allocator's header before it for
// the block's bounds, as an old glibc laid them out. At exit it then scans that nonsense range and
// dies of the wild read, having checked nothing: the software renderer's libLLVM lands there now
// and then. Untracked, the blocks are still scanned, as the heap chunks that they are in this
// glibc, through each thread's table of them.
extern "C" const char* __lsan_default_options() {
    return "intercept_tls_get_addr=0";
}
