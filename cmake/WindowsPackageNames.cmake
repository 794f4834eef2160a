# Read by CPack before it makes each Windows package (CPACK_PROJECT_CONFIG_FILE): the zip keeps the
# name of the folder it holds, geometric-root-VERSION-windows-x86_64; the installer is named
# geometric-root-VERSION-setup.exe.
if(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME geometric-root-${CPACK_PACKAGE_VERSION}-setup)
endif()
