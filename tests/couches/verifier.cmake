# Runs the include check of the layering on each module of ./modules (Qt's headers stood in by
# ./qt): the clean ones pass, and every way around the layering is refused, its file named.
set(modules "shell|shell/ui|propre|propre/ui|points|nonliste|fenetres")
set(echecs)
file(MAKE_DIRECTORY "${SORTIE}")

# The further arguments: what the refusal must name; none: the module passes.
function(verifier module permis)
  string(REPLACE "/" "_" nom "${module}")
  set(temoin "${SORTIE}/${nom}.verifie")
  file(REMOVE "${temoin}")
  execute_process(COMMAND ${CMAKE_COMMAND} "-DMODULE=${module}" "-DRACINE=${ICI}/modules" "-DPERMIS=${permis}"
                          "-DMODULES=${modules}" "-DQT_ENTETES=${ICI}/qt" "-DTEMOIN=${temoin}" -P "${SCRIPT}"
                  RESULT_VARIABLE code ERROR_VARIABLE erreur OUTPUT_QUIET)
  string(REGEX REPLACE "[ \t\r\n]+" " " erreur "${erreur}")
  if(NOT ARGN)
    if(NOT code EQUAL 0 OR NOT EXISTS "${temoin}")
      list(APPEND echecs "${module} refused: ${erreur}")
    endif()
  elseif(code EQUAL 0)
    list(APPEND echecs "${module} passed")
  else()
    foreach(a ${ARGN})
      string(FIND "${erreur}" "${a}" i)
      if(i LESS 0)
        list(APPEND echecs "${module}: no \"${a}\" in: ${erreur}")
      endif()
    endforeach()
  endif()
  set(echecs ${echecs} PARENT_SCOPE)
endfunction()

verifier(propre "propre")
verifier(propre/ui "propre/ui|propre|shell/ui|shell")
verifier(points "points" "src/points/Points.cpp includes \"points/../shell/ui/Principale.h\" (module shell/ui)")
verifier(nonliste "nonliste" "src/nonliste/Oublie.h includes \"shell/ui/Principale.h\" (module shell/ui)")
verifier(fenetres "fenetres" "src/fenetres/Etiquette.cpp includes <QtWidgets/QLabel> (QtWidgets)"
         "src/fenetres/Cadre.h includes <QWidget> (QtWidgets)")

if(echecs)
  list(JOIN echecs "\n  " texte)
  message(FATAL_ERROR "The include check of the layering:\n  ${texte}")
endif()
