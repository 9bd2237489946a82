// The component classes that a form layout can name, each with the function
// that makes one. The loader reaches them only through FindComponentClass, so
// that it knows no control; a new class is one line of the table in
// component_classes.cpp.
#pragma once

#include <string>

#include "component.h"

// Makes a component of the class, owned by `owner`; throws what the class's
// constructor throws.
using TComponentFactory = TComponent* (*)(TComponent* owner);

// The maker of the class of that name (spelt exactly as the class); nullptr
// for a class that no layout may name.
TComponentFactory FindComponentClass(const std::string& className);
