// Must not compile: the catalogue sits below the windows.
#include "ui/orvanemainpage.h"
