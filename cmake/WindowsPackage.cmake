# What scripts/package-windows needs to know of this build: the program, its version, the prefix
# with Qt, GMP and MPFR, the compiler's runtime and the icon. `make package-windows` builds the
# zip and the installer from it.
set(windows_package_conf ${PROJECT_BINARY_DIR}/windows-package.conf)
list(JOIN MINGW_RUNTIME_DLLS ":" runtime_dlls)
file(GENERATE OUTPUT ${windows_package_conf} CONTENT "program=$<TARGET_FILE:geometric-root>
version=${PROJECT_VERSION}
prefix=${WINDOWS_PREFIX}
runtime_dlls=${runtime_dlls}
objdump=${CMAKE_OBJDUMP}
icon=${PROJECT_BINARY_DIR}/resources/geometric-root.ico
source=${PROJECT_SOURCE_DIR}
")
