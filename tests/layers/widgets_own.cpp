// Built with the toolkit layer's include path only: its own headers are there.
#include "widgets/TPage.h"
#include "widgets/TRxPopupMenu.h"
