#pragma once

#include "project/Project.h"

namespace brindlecast
{

// Whether the two records differ in anything the project file stores apart from `fileName` (a
// rename alone is no change). Texts compare exactly.
bool ProjectsDiffer(const Project& current, const Project& saved);

// ProjectsDiffer, and once a difference is found current is no longer `untouched`.
bool IsProjectModified(Project& current, const Project& saved);

} // namespace brindlecast
