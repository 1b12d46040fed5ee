// Must not compile: the catalogue stands on the toolkit's core part only.
#include "toolkit/clineedit.h"
