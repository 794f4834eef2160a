# The meta-object code of a library's Q_OBJECT classes, made by moc from each class's header, in
# place of AUTOMOC. Each class's source includes its code at the end (#include "moc_Name.cpp"), so
# that it joins the library's one translation unit.
#
# moc is given the header alone, without the library's include path: it needs the class's own
# declaration, not the Qt headers the header includes, and with the include path it reads all of
# them for each class (about half a second of processor time each, against almost nothing, for the
# same output). AUTOMOC has no way to leave the path out.
function(add_meta_object_code target)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    foreach(header IN LISTS ARGN)
        get_filename_component(name ${header} NAME_WE)
        set(source ${CMAKE_CURRENT_SOURCE_DIR}/${header})
        set(output ${CMAKE_CURRENT_BINARY_DIR}/meta_objects/moc_${name}.cpp)
        add_custom_command(OUTPUT ${output}
            COMMAND Qt6::moc ${source} -o ${output}
            DEPENDS ${source} Qt6::moc
            COMMENT "Meta-object code of ${header}"
            VERBATIM)
        # Compiled where the class's source includes it, not on its own.
        set_source_files_properties(${output} PROPERTIES HEADER_FILE_ONLY ON)
        target_sources(${target} PRIVATE ${output})
    endforeach()
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/meta_objects)
endfunction()
