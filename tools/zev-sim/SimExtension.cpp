/*
 * Holds the process-wide list of extensions. Each registrar constructor appends to it during
 * static initialization.
 */
#include "SimExtension.h"

namespace {

std::vector<SimExtension>& Registry()
{
    // Created on first use, so registrars in any file can append to the list whatever their
    // initialization order.
    static std::vector<SimExtension> extensions;
    return extensions;
}

} // namespace

const std::vector<SimExtension>& SimExtensions()
{
    return Registry();
}

SimExtensionRegistrar::SimExtensionRegistrar(SimExtension extension)
{
    Registry().push_back(std::move(extension));
}
