#include "SignedDecimal.h"
