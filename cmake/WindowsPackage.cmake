# The Windows zip and installer, built by CPack's ZIP and NSIS generators (`make package-windows`)
# from what is installed here: the program with what it loads beside it, laid out as Qt's
# deployment for Windows lays it out (Qt's DLLs beside the program, the platform plugin in
# platforms\, the style in styles\, Qt's texts in translations\), the licences of everything
# shipped and a short README in Russian. `cmake --install` gives the same folder.
#   geometric-root-VERSION-windows-x86_64.zip  the folder, named so
#   geometric-root-VERSION-setup.exe           the same files behind an installer of our own
#                                              (resources/windows/NSIS.template.in)

install(TARGETS geometric-root RUNTIME DESTINATION .)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsIntegrationPlugin DESTINATION platforms)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsVistaStylePlugin DESTINATION styles)
# Qt's own texts (the edit boxes' context menus) in Russian: architecture-free, Debian's.
find_file(QT_RUSSIAN_TRANSLATION qtbase_ru.qm PATHS /usr/share/qt6/translations
    NO_CMAKE_FIND_ROOT_PATH REQUIRED)
install(FILES ${QT_RUSSIAN_TRANSLATION} DESTINATION translations)

# The DLLs the program and its plugins import, and theirs in turn: whatever the prefix or the
# compiler's runtime holds is shipped, the system's own DLLs are not. cmake/WindowsDlls.cmake does
# install(RUNTIME_DEPENDENCY_SET)'s job, which CMake 3.25 cannot do from Linux (it says why), and
# looks the imports up in a folder of links named in lower case.
set(dll_links ${PROJECT_BINARY_DIR}/windows-dlls)
file(REMOVE_RECURSE ${dll_links})
file(MAKE_DIRECTORY ${dll_links})
file(GLOB prefix_dlls ${WINDOWS_PREFIX}/bin/*.dll)
foreach(dll IN LISTS prefix_dlls MINGW_RUNTIME_DLLS)
    get_filename_component(name ${dll} NAME)
    string(TOLOWER ${name} name)
    file(CREATE_LINK ${dll} ${dll_links}/${name} SYMBOLIC)
endforeach()
install(CODE "
    set(windows_program geometric-root.exe)
    set(windows_modules platforms/qwindows.dll styles/qwindowsvistastyle.dll)
    set(windows_dll_links \"${dll_links}\")
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND \"${CMAKE_OBJDUMP}\")
    set(CMAKE_STRIP \"${CMAKE_STRIP}\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/WindowsDlls.cmake)

# Texts for Windows: lines end in CR LF, and Notepad reads UTF-8 surely with its byte order mark.
set(windows_texts ${PROJECT_BINARY_DIR}/windows-texts)
file(REMOVE_RECURSE ${windows_texts})
function(windows_text content destination)
    string(REPLACE "\n" "\r\n" content "${content}")
    file(WRITE ${windows_texts}/${destination} "${content}")
endfunction()
function(windows_text_file source destination)
    file(READ ${source} content)
    windows_text("${content}" ${destination})
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endfunction()

# Qt looks for its plugins and translations beside the program, not where it was built.
windows_text("[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n" qt.conf)

file(READ ${PROJECT_SOURCE_DIR}/resources/windows/README.txt readme)
string(REPLACE "@VERSION@" "${PROJECT_VERSION}" readme "${readme}")
string(ASCII 239 187 191 byte_order_mark)
windows_text("${byte_order_mark}${readme}" README.txt)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/resources/windows/README.txt)

# Licences: Qt's, GMP's and MPFR's (from their sources, in the prefix), the MinGW-w64 runtime's
# (GCC's runtime library exception, winpthreads) and the texts they refer to.
file(MAKE_DIRECTORY ${windows_texts}/licenses)
file(GLOB prefix_licences ${WINDOWS_PREFIX}/licenses/*)
foreach(licence IN LISTS prefix_licences)
    get_filename_component(name ${licence} NAME)
    windows_text_file(${licence} licenses/${name})
endforeach()
windows_text_file(/usr/share/common-licenses/LGPL-3 licenses/LGPL-3.txt)
windows_text_file(/usr/share/common-licenses/GPL-3 licenses/GPL-3.txt)
windows_text_file(/usr/share/common-licenses/GPL-2 licenses/GPL-2.txt)
windows_text_file(/usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright
    licenses/MinGW-GCC-runtime.txt)
windows_text_file(/usr/share/doc/mingw-w64-x86-64-dev/copyright licenses/MinGW-w64-winpthreads.txt)
windows_text_file(${PROJECT_SOURCE_DIR}/resources/debian/copyright licenses/geometric-root.txt)
# The versions of Debian's source packages shipped: the host's own package, where a foreign
# architecture (arm64) has one of the same name too.
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE host_architecture
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(versions)
foreach(line "Qt=qt6-base-dev" "GMP=libgmp-dev" "MPFR=libmpfr-dev"
        "MinGW-w64 GCC=gcc-mingw-w64-x86-64-posix-runtime")
    string(REPLACE "=" ";" line "${line}")
    list(GET line 0 what)
    list(GET line 1 package)
    execute_process(COMMAND dpkg-query -W "-f=\${Architecture} \${source:Package} \${source:Version}\\n"
            ${package}
        OUTPUT_VARIABLE installed COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCH "(^|\n)(${host_architecture}|all) ([^\n]+)" found "${installed}")
    if(NOT found)
        message(FATAL_ERROR "${package} is not installed for ${host_architecture}")
    endif()
    string(APPEND versions "${what}: Debian 12 ${CMAKE_MATCH_3}\n")
endforeach()
windows_text("${versions}" licenses/VERSIONS.txt)
install(DIRECTORY ${windows_texts}/ DESTINATION .)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_FILE_NAME geometric-root-${PROJECT_VERSION}-windows-x86_64)
# The installer's own name (geometric-root-VERSION-setup.exe), set when CPack makes it.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/WindowsPackageNames.cmake)
# The installer: CPack writes it from our template, with the files to install and to remove.
list(PREPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/resources/windows)
set(CPACK_NSIS_MUI_ICON ${PROJECT_BINARY_DIR}/resources/geometric-root.ico)
