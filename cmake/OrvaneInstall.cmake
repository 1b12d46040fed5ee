# `cmake --install`: the usual layout under the prefix.
#
#   bin/orvane                            the program
#   lib/orvane/                           the toolkit libraries (found through the RPATH)
#   lib/orvane/plugins/{skins,styles}/    the skin and style plug-ins
#   share/orvane/                         catalogue, default Setup.xml, translations/
#   share/doc/orvane/                     the user manuals
#   share/applications, icons/hicolor, metainfo, mime/packages   desktop integration
#
# The program finds these folders relative to its own (toolkit/core/datalocations.cpp),
# so the installed tree can be moved or staged with DESTDIR as a whole.
include(GNUInstallDirs)

set(ORVANE_APP_ID com.kestrune.Orvane)
set(ORVANE_INSTALL_LIBDIR ${CMAKE_INSTALL_LIBDIR}/orvane)
set(ORVANE_INSTALL_PLUGINDIR ${ORVANE_INSTALL_LIBDIR}/plugins)
set(ORVANE_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/orvane)
set(ORVANE_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/orvane)
set(ORVANE_PROJECT_LICENSE "LicenseRef-proprietary" CACHE STRING "SPDX licence of the program, for the AppStream file")
set(ORVANE_HOMEPAGE_URL "https://www.kestrune.com/orvane" CACHE STRING "Home page named in the AppStream file")
set(ORVANE_SCREENSHOT_URL "${ORVANE_HOMEPAGE_URL}/screenshots" CACHE STRING
    "Where the AppStream file's screenshots (docs/screenshots/*.png) are published")
set(ORVANE_RELEASE_DATE "2024-06-01" CACHE STRING "Release date in the AppStream file")

# Paths from the executable's folder to the others, for the program and its RPATH.
function(_orvane_relative out_var dir)
    file(RELATIVE_PATH _rel ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${dir})
    set(${out_var} ${_rel} PARENT_SCOPE)
endfunction()
_orvane_relative(_bin_to_lib ${ORVANE_INSTALL_LIBDIR})
_orvane_relative(_bin_to_plugins ${ORVANE_INSTALL_PLUGINDIR})
_orvane_relative(_bin_to_data ${ORVANE_INSTALL_DATADIR})
_orvane_relative(_bin_to_doc ${ORVANE_INSTALL_DOCDIR})
set(ORVANE_INSTALL_DEFINITIONS
    ORVANE_BIN_TO_DATA="${_bin_to_data}"
    ORVANE_BIN_TO_PLUGINS="${_bin_to_plugins}"
    ORVANE_BIN_TO_DOC="${_bin_to_doc}")
target_compile_definitions(MovraGUIToolkitCore PRIVATE ${ORVANE_INSTALL_DEFINITIONS})

set_target_properties(orvane PROPERTIES INSTALL_RPATH "$ORIGIN/${_bin_to_lib}")
install(TARGETS orvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Shared objects are not executables: 0644, as Debian wants them.
set(_library_permissions OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(TARGETS MovraGUIToolkitCore MovraGUIToolkit LIBRARY DESTINATION ${ORVANE_INSTALL_LIBDIR} PERMISSIONS ${_library_permissions})
install(TARGETS commonskin LIBRARY DESTINATION ${ORVANE_INSTALL_PLUGINDIR}/skins PERMISSIONS ${_library_permissions})
install(TARGETS commonstyle LIBRARY DESTINATION ${ORVANE_INSTALL_PLUGINDIR}/styles PERMISSIONS ${_library_permissions})

# The catalogue and Setup.xml as the build staged them (scene pictures
# rendered), named after what data/ holds.
file(GLOB _data_entries RELATIVE ${PROJECT_SOURCE_DIR}/data ${PROJECT_SOURCE_DIR}/data/*)
list(REMOVE_ITEM _data_entries CMakeLists.txt README.md)
foreach(_entry ${_data_entries})
    if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/data/${_entry})
        install(DIRECTORY ${ORVANE_STAGE_DIR}/${_entry} DESTINATION ${ORVANE_INSTALL_DATADIR})
    else()
        install(FILES ${ORVANE_STAGE_DIR}/${_entry} DESTINATION ${ORVANE_INSTALL_DATADIR})
    endif()
endforeach()
install(DIRECTORY ${ORVANE_STAGE_DIR}/SceneDefaults ${ORVANE_STAGE_DIR}/translations
    DESTINATION ${ORVANE_INSTALL_DATADIR})
install(FILES ${ORVANE_MANUALS} DESTINATION ${ORVANE_INSTALL_DOCDIR})

# Debian wants the copyright and a compressed changelog beside the manuals.
set(_changelog ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${_changelog}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/packaging
    COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${_changelog}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${_changelog} DESTINATION ${ORVANE_INSTALL_DOCDIR})

# Desktop integration: launcher, AppStream file, the plan file type and the
# icon (the program's own window icon) as SVG and at the usual PNG sizes.
install(FILES desktop/${ORVANE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(desktop/${ORVANE_APP_ID}.metainfo.xml.in
    ${CMAKE_CURRENT_BINARY_DIR}/desktop/${ORVANE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/desktop/${ORVANE_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES desktop/${ORVANE_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
    RENAME ${ORVANE_APP_ID}.xml)

set(_icon_root ${PROJECT_SOURCE_DIR}/plugins/styles/commonstyle/resources/virad/complex/Images/System/Complex)
set(_icon_svg ${_icon_root}/calculate.svg)
set(_icon_dir ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${_icon_svg} DESTINATION ${_icon_dir}/scalable/apps RENAME ${ORVANE_APP_ID}.svg)
set(_icons)
foreach(_size 16 22 24 32 48 64 128 256)
    set(_out ${CMAKE_CURRENT_BINARY_DIR}/desktop/icons/${_size})
    add_custom_command(OUTPUT ${_out}/calculate.png
        COMMAND svgtopng --out ${_out} --size ${_size} ${_icon_root} ${_icon_svg}
        DEPENDS svgtopng ${_icon_svg} VERBATIM)
    list(APPEND _icons ${_out}/calculate.png)
    install(FILES ${_out}/calculate.png DESTINATION ${_icon_dir}/${_size}x${_size}/apps RENAME ${ORVANE_APP_ID}.png)
endforeach()
add_custom_target(orvane_install_files ALL DEPENDS ${_icons} ${_changelog})
