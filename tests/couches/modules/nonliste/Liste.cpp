#include "Oublie.h"
