#include "../Propre.h"
#include "shell/ui/Principale.h"

#include <QWidget>
#include <QtWidgets/QLabel>
