#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "module/layout.h"

// Less its titles. Throws a ContentError, which names `source`, where the text is not SVG.
pugi::xml_document parseSvg(const std::string& text, const std::string& source);
// Without white space between the elements.
std::string markupOf(pugi::xml_node node);

// All the elements inside `root`, in the order of the document.
std::vector<pugi::xml_node> elementsIn(pugi::xml_node root);
// Empty where there is none.
pugi::xml_node elementWithId(pugi::xml_node root, const std::string& id);
void setAttribute(pugi::xml_node element, const char* name, const std::string& value);
// Turns each <use> into a group that holds a copy of what it refers to.
void expandUses(pugi::xml_node root);

Box viewBoxOf(pugi::xml_node svg);
std::string svgDocument(const Box& viewBox, const std::string& body);
// What svgDocument() was given.
std::string bodyOf(const std::string& document);

// Throws a ContentError where the document draws nothing, or is one that a module may not hold.
std::shared_ptr<const Picture> measuredPicture(std::string name, std::string document);
