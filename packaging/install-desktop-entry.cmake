# Installs the desktop entry with Exec naming the game's full path.
file(READ "${MARBELLAN_DESKTOP_ENTRY}" entry)
string(REGEX REPLACE "\nExec=marbellan\n" "\nExec=${CMAKE_INSTALL_PREFIX}/games/marbellan\n" entry "${entry}")
get_filename_component(name "${MARBELLAN_DESKTOP_ENTRY}" NAME)
set(target "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/${name}")
message(STATUS "Installing: ${target}")
file(WRITE "${target}" "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${target}")
