// Must compile: the plan core stands on the catalogue.
#include "catalogue/bitratecalculator.h"
#include "plan/plan.h"
