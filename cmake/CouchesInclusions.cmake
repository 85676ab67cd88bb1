# The include check of the layering. Included by src/CMakeLists.txt, it gives
# kinorell_verifier_inclusions(module library): each build of the library first runs this file as a
# script over every source file of the module's folder (listed in a CMakeLists or not), which
# fails, naming the file, the include and the rule, when a file includes a header of a module the
# layering does not let it use, or, outside a `ui` module, a header of Qt's widget modules. Include
# paths are taken with their "." and ".." resolved.

if(NOT CMAKE_SCRIPT_MODE_FILE)
  # The modules `module` may include: itself and every module it reaches through the table.
  function(kinorell_modules_permis module out)
    set(permis ${module})
    set(a_voir ${KINORELL_USAGES_${module}})
    while(a_voir)
      list(POP_FRONT a_voir m)
      if(NOT m IN_LIST permis)
        list(APPEND permis ${m})
        list(APPEND a_voir ${KINORELL_USAGES_${m}})
      endif()
    endwhile()
    set(${out} ${permis} PARENT_SCOPE)
  endfunction()

  # The folder of Qt's headers, where the script recognises the widget modules' own.
  get_target_property(_kinorell_qt_widgets Qt6::Widgets INTERFACE_INCLUDE_DIRECTORIES)
  list(FILTER _kinorell_qt_widgets INCLUDE REGEX "/QtWidgets$")
  list(GET _kinorell_qt_widgets 0 _kinorell_qt_widgets)
  get_filename_component(KINORELL_QT_ENTETES "${_kinorell_qt_widgets}" DIRECTORY)

  function(kinorell_verifier_inclusions module bib)
    # Every file of the folder, so that a header no CMakeLists lists is checked too.
    file(GLOB_RECURSE fichiers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${module}/*)
    kinorell_modules_permis(${module} permis)
    string(REPLACE ";" "|" l_permis "${permis}")
    string(REPLACE ";" "|" l_modules "${KINORELL_MODULES}")
    set(temoin ${CMAKE_CURRENT_BINARY_DIR}/couches/${bib}.verifie)
    add_custom_command(
      OUTPUT ${temoin}
      COMMAND ${CMAKE_COMMAND} "-DMODULE=${module}" "-DRACINE=${CMAKE_CURRENT_SOURCE_DIR}"
              "-DPERMIS=${l_permis}" "-DMODULES=${l_modules}" "-DQT_ENTETES=${KINORELL_QT_ENTETES}"
              "-DTEMOIN=${temoin}" -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
      DEPENDS ${fichiers} ${CMAKE_CURRENT_FUNCTION_LIST_FILE} ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt
      COMMENT "Checking the includes of ${module} against the layering"
      VERBATIM)
    target_sources(${bib} PRIVATE ${temoin})
  endfunction()
  return()
endif()

# Script mode: MODULE, RACINE (src), PERMIS, MODULES ("|"-separated), QT_ENTETES (the folder of
# Qt's headers), TEMOIN.
cmake_minimum_required(VERSION 3.21)
foreach(v PERMIS MODULES)
  string(REPLACE "|" ";" ${v} "${${v}}")
endforeach()
# Longest module names first, so that "mainwindow/lists/ui/X.h" is not taken for mainwindow/lists.
set(tries)
foreach(m ${MODULES})
  string(LENGTH "${m}" n)
  math(EXPR n "1000 - ${n}")
  list(APPEND tries "${n}:${m}")
endforeach()
list(SORT tries)
list(TRANSFORM tries REPLACE "^[0-9]+:" "")

function(module_de chemin out)
  set(${out} "" PARENT_SCOPE)
  foreach(m ${tries})
    string(LENGTH "${m}/" n)
    string(SUBSTRING "${chemin}" 0 ${n} debut)
    if(debut STREQUAL "${m}/")
      set(${out} ${m} PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# Qt's modules of windows: a library without windows includes none of their headers, whether
# written <QtWidgets/QWidget>, <QtWidgets> or <QWidget>.
set(modules_fenetres QtWidgets QtSvgWidgets QtPrintSupport QtOpenGLWidgets)
function(entete_de_fenetres inclus out)
  set(${out} "" PARENT_SCOPE)
  foreach(q ${modules_fenetres})
    if(inclus MATCHES "^${q}(/|$)" OR (NOT inclus MATCHES "/" AND QT_ENTETES AND EXISTS "${QT_ENTETES}/${q}/${inclus}"
                                       AND NOT IS_DIRECTORY "${QT_ENTETES}/${q}/${inclus}"))
      set(${out} ${q} PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# Every source file of the module's folder, those of the modules below it set apart.
file(GLOB_RECURSE tous LIST_DIRECTORIES false "${RACINE}/${MODULE}/*")
set(FICHIERS)
foreach(f ${tous})
  file(RELATIVE_PATH rel "${RACINE}" "${f}")
  module_de("${rel}" m)
  if(m STREQUAL MODULE AND f MATCHES "\\.(c|cc|cpp|cxx|h|hh|hpp|hxx|inl|ipp)$")
    list(APPEND FICHIERS "${f}")
  endif()
endforeach()

string(REPLACE ";" ", " texte_permis "${PERMIS}")
set(fautes)
foreach(f ${FICHIERS})
  file(RELATIVE_PATH rel ${RACINE} ${f})
  get_filename_component(dossier ${f} DIRECTORY)
  file(STRINGS ${f} lignes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(l ${lignes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*$" "\\1" inclus "${l}")
    if(NOT MODULE MATCHES "(^|/)ui$")
      entete_de_fenetres("${inclus}" qt)
      if(qt)
        list(APPEND fautes "src/${rel} includes <${inclus}> (${qt}): only a ui module may use Qt's windows")
        continue()
      endif()
    endif()
    # The path as the compiler finds it, its "." and ".." resolved: relative to the file's own
    # folder when it is there, else to src.
    if(EXISTS "${dossier}/${inclus}" AND NOT EXISTS "${RACINE}/${inclus}")
      cmake_path(APPEND dossier "${inclus}" OUTPUT_VARIABLE absolu)
      cmake_path(NORMAL_PATH absolu)
      cmake_path(RELATIVE_PATH absolu BASE_DIRECTORY "${RACINE}" OUTPUT_VARIABLE chemin)
    else()
      cmake_path(NORMAL_PATH inclus OUTPUT_VARIABLE chemin)
    endif()
    module_de("${chemin}" cible)
    if(NOT cible OR cible IN_LIST PERMIS)
      continue()
    endif()
    list(APPEND fautes "src/${rel} includes \"${inclus}\" (module ${cible}): ${MODULE} may use only ${texte_permis}")
  endforeach()
endforeach()

if(fautes)
  list(JOIN fautes "\n  " texte)
  message(FATAL_ERROR "Include across the layering (the table KINORELL_COUCHES in src/CMakeLists.txt, "
                      "drawn in docs/ARCHITECTURE.md):\n  ${texte}")
endif()
file(TOUCH ${TEMOIN})
