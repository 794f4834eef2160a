# The end-to-end tests' helpers that speak X (closing a window, reading its pixels) are Linux
# programs even where the program under test is the Windows one under Wine: built here by the
# host's compiler. Sets close_window and window_pixel to their paths.
find_program(HOST_CXX NAMES c++ g++ NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(host_helpers)
foreach(helper "close-window;CloseWindow" "window-pixel;WindowPixel")
    list(GET helper 0 name)
    list(GET helper 1 source)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/host/${name})
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/host
        COMMAND ${HOST_CXX} -std=c++20 -O2 -Wall -Wextra -Werror
                ${CMAKE_CURRENT_SOURCE_DIR}/e2e/${source}.cpp -lX11 -o ${output}
        DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/e2e/${source}.cpp
        COMMENT "Building the host's ${name}"
        VERBATIM)
    list(APPEND host_helpers ${output})
endforeach()
add_custom_target(host_x_helpers ALL DEPENDS ${host_helpers})
set(close_window ${CMAKE_CURRENT_BINARY_DIR}/host/close-window)
set(window_pixel ${CMAKE_CURRENT_BINARY_DIR}/host/window-pixel)
