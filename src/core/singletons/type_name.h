// The names of C++ types as they are written in the source, for naming objects and for finding the
// template that belongs to a class.
#pragma once

#include <string>
#include <typeinfo>

/// Without its namespace: "LocalizationManager", not "Localization::LocalizationManager".
std::string ShortTypeName(const std::type_info& type);
