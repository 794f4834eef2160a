# The Windows build made here (cmake/x86_64-w64-mingw32.cmake): its programs run under Wine, and
# the MinGW runtime DLLs they need beside them are the cross compiler's own.

# The DLLs of the compiler's runtime that every program and Qt itself load.
set(MINGW_RUNTIME_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "The cross compiler has no ${dll}")
    endif()
    list(APPEND MINGW_RUNTIME_DLLS ${path})
endforeach()

if(NOT CMAKE_CROSSCOMPILING)
    return()
endif()

find_program(WINE64 wine64 PATHS /usr/lib/wine NO_CACHE REQUIRED)
find_program(WINESERVER wineserver PATHS /usr/lib/wine NO_CACHE REQUIRED)
set(wine_prefix ${PROJECT_BINARY_DIR}/wine)
find_file(DEJAVU_SANS DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu NO_CACHE
    NO_CMAKE_FIND_ROOT_PATH REQUIRED)
get_filename_component(font_dir ${DEJAVU_SANS} DIRECTORY)
# Windows paths: Wine shows the Unix root as drive Z:.
set(wine_path "Z:${WINDOWS_PREFIX}/bin")
foreach(dll IN LISTS MINGW_RUNTIME_DLLS)
    get_filename_component(folder ${dll} DIRECTORY)
    string(APPEND wine_path ";Z:${folder}")
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/tests/windows/wine-run.in ${PROJECT_BINARY_DIR}/wine-run
    @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                           WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run)
