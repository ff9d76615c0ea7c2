/*
 * Declares the page class on which T1172 is shown and edited.
 */
#pragma once

#include <foundation/Pages.h>

DECLARE_PAGE(TaxForm_T1172New_tab1);
