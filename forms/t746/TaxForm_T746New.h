/*
 * Declares the form's page class, which the source file defines.
 */
#pragma once

#include <foundation/Pages.h>

DECLARE_PAGE(TaxForm_T746New_tab1);
