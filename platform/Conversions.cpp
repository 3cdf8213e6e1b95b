#include "Conversions.h"
