#include "omgeving.h"
