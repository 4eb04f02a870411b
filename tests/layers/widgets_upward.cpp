// Built with the toolkit layer's include path only: a page, or the page set,
// is not there, so this must not build.
#include "pages/Page.h"
