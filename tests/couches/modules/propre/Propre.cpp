#include "Propre.h"
#include "./Propre.h"
#include "propre/../propre/Propre.h"
#include "propre/Propre.h"

#include <QString>
#include <QtGui/QImage>
