# Cross build of the Windows modules (32-bit) with mingw-w64:
#   cmake -S . -B build/windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/i686-w64-mingw32.cmake
set(CMAKE_SYSTEM_PROCESSOR i686)
set(QUORIN_MINGW_PREFIX i686-w64-mingw32)
set(QUORIN_WIDL_LIBDIR /usr/lib/i386-linux-gnu/wine/i386-windows CACHE PATH "Folder holding stdole2.tlb for widl")
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
