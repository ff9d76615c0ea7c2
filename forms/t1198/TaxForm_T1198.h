/*
 * Declares the page class on which T1198 is shown and edited.
 */
#pragma once

#include <foundation/Pages.h>

DECLARE_PAGE(TaxForm_T1198_tab1);
