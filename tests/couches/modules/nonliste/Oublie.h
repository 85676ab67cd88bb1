#pragma once
#include "shell/ui/Principale.h"
