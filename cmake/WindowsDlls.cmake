# Installs the DLLs that the installed Windows program and its Qt plugins import, and theirs in turn,
# beside the program: those in windows_dll_links (the prefix's and the compiler's runtime's, linked
# there under their names in lower case), never the system's own; then strips what is shipped. Run
# at install time (cmake/WindowsPackage.cmake sets the windows_* variables and the tools).
#
# This is install(RUNTIME_DEPENDENCY_SET)'s job, and it runs the same resolver, but CMake 3.25
# lowercases the names a PE file imports before it looks for them: it looks for qt6core.dll where
# the prefix has Qt6Core.dll, which Linux's file system, unlike Windows', tells apart, and so finds
# none of Qt's DLLs. Here it finds the links, and each DLL is installed under its own name.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
list(TRANSFORM windows_modules PREPEND "${root}/")
file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES "${root}/${windows_program}"
    MODULES ${windows_modules}
    DIRECTORIES "${windows_dll_links}"
    RESOLVED_DEPENDENCIES_VAR linked
    # The system's own DLLs (kernel32.dll, ...), which every Windows has.
    UNRESOLVED_DEPENDENCIES_VAR system_dlls)
set(dlls)
foreach(link IN LISTS linked)
    file(REAL_PATH "${link}" dll)
    list(APPEND dlls "${dll}")
endforeach()
file(INSTALL ${dlls} DESTINATION "${CMAKE_INSTALL_PREFIX}" TYPE SHARED_LIBRARY)

# GMP's and MPFR's DLLs keep their debugging information, which nothing shipped needs: every
# program and DLL is stripped here, with or without `cmake --install --strip`.
set(shipped "${root}/${windows_program}" ${windows_modules})
foreach(dll IN LISTS dlls)
    get_filename_component(name "${dll}" NAME)
    list(APPEND shipped "${root}/${name}")
endforeach()
execute_process(COMMAND "${CMAKE_STRIP}" --strip-unneeded ${shipped} COMMAND_ERROR_IS_FATAL ANY)
