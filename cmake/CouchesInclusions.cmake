# The include check of the layering. Included by src/CMakeLists.txt, it gives
# kinorell_verifier_inclusions(module library): each build of the library first runs this file as a
# script over the module's files, which fails, naming the file, the include and the rule, when a
# file includes a header of a module the layering does not let it use.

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

  function(kinorell_verifier_inclusions module bib)
    get_target_property(sources ${bib} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.(cpp|h)$")
    kinorell_modules_permis(${module} permis)
    string(REPLACE ";" "|" l_permis "${permis}")
    string(REPLACE ";" "|" l_modules "${KINORELL_MODULES}")
    string(REPLACE ";" "|" l_sources "${sources}")
    set(temoin ${CMAKE_CURRENT_BINARY_DIR}/couches/${bib}.verifie)
    add_custom_command(
      OUTPUT ${temoin}
      COMMAND ${CMAKE_COMMAND} "-DMODULE=${module}" "-DRACINE=${CMAKE_CURRENT_SOURCE_DIR}"
              "-DPERMIS=${l_permis}" "-DMODULES=${l_modules}"
              "-DFICHIERS=${l_sources}" "-DTEMOIN=${temoin}" -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
      DEPENDS ${sources} ${CMAKE_CURRENT_FUNCTION_LIST_FILE} ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt
      COMMENT "Checking the includes of ${module} against the layering"
      VERBATIM)
    target_sources(${bib} PRIVATE ${temoin})
  endfunction()
  return()
endif()

# Script mode: MODULE, RACINE (src), PERMIS, MODULES, FICHIERS ("|"-separated), TEMOIN.
cmake_minimum_required(VERSION 3.21)
foreach(v PERMIS MODULES FICHIERS)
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

string(REPLACE ";" ", " texte_permis "${PERMIS}")
set(fautes)
foreach(f ${FICHIERS})
  file(RELATIVE_PATH rel ${RACINE} ${f})
  get_filename_component(dossier ${f} DIRECTORY)
  file(STRINGS ${f} lignes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(l ${lignes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*$" "\\1" inclus "${l}")
    set(chemin "${inclus}")
    if(EXISTS ${dossier}/${inclus} AND NOT EXISTS ${RACINE}/${inclus})
      # An include relative to the file's own folder.
      get_filename_component(absolu ${dossier}/${inclus} ABSOLUTE)
      file(RELATIVE_PATH chemin ${RACINE} ${absolu})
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
