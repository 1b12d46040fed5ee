// Must not compile: the plan core sits below the calculator page.
#include "calc/datacalculatorpage.h"
