// The entry point of the kovatevi routine library.
#include "routine_table.h"

KOVA_LIBRARY_ENTRY
