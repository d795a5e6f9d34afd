#pragma once

#include "scene/Reflectance.h"

#include <QString>
#include <optional>

// A value read from a band file as the probe shows it: whole numbers as they
// are, others to four significant figures (whole from five digits on) with
// the decimal separator of the program's language, "sin datos" for no-data.
QString probeValueText(std::optional<double> value, bool integer);
// The same with the value's reflectance beside it where the band's product
// gives it, to three decimals: "9120 (reflectancia 0,051)", "(reflectancia
// sin datos)" for the product's fill value; the value alone otherwise.
QString probeValueText(std::optional<double> value, bool integer, const Reflectance &reflectance);
// The widest text of either form, to size the probe's tip.
QString widestProbeValueText(bool withReflectance);
