// estandar_windows.cpp -- a suite's standard output in binary mode on Windows: its lines end in a
// bare newline, as CTest's reader of GoogleTest's list of cases expects

#include <fcntl.h>
#include <io.h>

#include <cstdio>

namespace {

// Before main: the list is written as soon as GoogleTest starts.
const int Binaria = _setmode(_fileno(stdout), _O_BINARY);

} // namespace
