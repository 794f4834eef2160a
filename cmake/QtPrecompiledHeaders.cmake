# The Qt headers that nearly every toolkit-side file of the program reads, compiled once into a
# precompiled header and shared by the program's libraries: Qt's headers, not our code, take most
# of a first build's time.
function(use_qt_precompiled_headers target)
    if(NOT TARGET qt_precompiled_headers)
        add_library(qt_precompiled_headers STATIC ${PROJECT_SOURCE_DIR}/cmake/QtPrecompiledHeaders.cpp)
        target_link_libraries(qt_precompiled_headers PRIVATE Qt6::Widgets build_settings)
        set_target_properties(qt_precompiled_headers PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
        target_precompile_headers(qt_precompiled_headers PRIVATE
            <QAction> <QApplication> <QClipboard> <QEvent> <QFont> <QHeaderView> <QImage>
            <QKeyEvent> <QLabel> <QLineEdit> <QList> <QMenu> <QMouseEvent> <QObject> <QPainter>
            <QPushButton> <QString> <QTableView> <QTimer> <QWidget>)
    endif()
    target_precompile_headers(${target} REUSE_FROM qt_precompiled_headers)
endfunction()
