# cmake -DORIGEN=<folder> -DDESTINO=<folder> -P CopiaSiFalta.cmake
# Copies every file of ORIGEN into the same place under DESTINO unless a file is already there.
# The installed settings (Pref/Comunes, Pref/Color0) are where an installation starts; once the
# hub, the administration program or the clinic has changed them they are the clinic's own, so a
# rebuild or a reinstall over an existing root never puts the shipped ones back.
if(NOT ORIGEN OR NOT DESTINO)
  message(FATAL_ERROR "CopiaSiFalta: ORIGEN and DESTINO are needed")
endif()
file(GLOB_RECURSE archivos RELATIVE "${ORIGEN}" "${ORIGEN}/*")
foreach(relativo IN LISTS archivos)
  set(destino "${DESTINO}/${relativo}")
  if(NOT EXISTS "${destino}")
    get_filename_component(carpeta "${destino}" DIRECTORY)
    file(MAKE_DIRECTORY "${carpeta}")
    file(COPY_FILE "${ORIGEN}/${relativo}" "${destino}")
    message(STATUS "Installing: ${destino}")
  endif()
endforeach()
