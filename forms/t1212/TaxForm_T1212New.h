/*
 * Declares the page class on which T1212 is shown and edited.
 */
#pragma once

#include <foundation/Pages.h>

DECLARE_PAGE(TaxForm_T1212New_tab1);
