/*
 * Declares the two T1044 page classes that getUIPages passes to appendPages.
 */
#pragma once

#include <foundation/Pages.h>

DECLARE_PAGE(TaxForm_T1044_tab1);
DECLARE_PAGE(TaxForm_T1044_tab2);
