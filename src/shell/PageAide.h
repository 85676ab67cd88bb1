#pragma once
#include <QString>

namespace kinorell::PageAide {
// The help page written into Help/index.htm at first start.
QString contenu();
}
