// Containment of exceptions. One that escapes a hook, sequence or callback is logged as a fault
// and ends only that piece of work.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

class Referable;

/// Logs the exception now being handled. `culprit` (an object or component) may be null.
void ReportFault(std::string_view activity, const Referable* culprit);

template <class Work>
void Contained(std::string_view activity, const Referable* culprit, Work&& work) {
    try {
        work();
    } catch (...) {
        ReportFault(activity, culprit);
    }
}

/// A type's name as it is written in the source.
std::string TypeName(const std::type_info& type);
