#include "points/../shell/ui/Principale.h"
