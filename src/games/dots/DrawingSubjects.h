#pragma once

#include "games/dots/DotTables.h"

#include <string_view>

// What each of the twelve dot-to-dot drawings shows once its dots are joined. The asset
// generator paints the finished picture of a drawing as its subject, from the drawing's own dot
// outline (DotTables.h), so the lines a child joined lie on the picture's edge.
namespace dots {

enum class Subject {
    Stork,
    Starfish,
    Whale,
    GingerbreadMan,
    Cat,
    Dinosaur,
    Crab,
    Heart,
    Shark,
    Snail,
    Duck,
    Octopus,
};

struct DrawingSubject {
    Subject subject;
    // The subject's name in the collection's language, as a parent would say it.
    std::string_view name;
};

// Entry L - 1 is drawing L.
inline constexpr DrawingSubject drawingSubjects[DRAWING_COUNT] = {
    {Subject::Stork, "stork"}, {Subject::Starfish, "søstjerne"},
    {Subject::Whale, "hval"},  {Subject::GingerbreadMan, "honningkagemand"},
    {Subject::Cat, "kat"},     {Subject::Dinosaur, "dinosaur"},
    {Subject::Crab, "krabbe"}, {Subject::Heart, "hjerte"},
    {Subject::Shark, "haj"},   {Subject::Snail, "snegl"},
    {Subject::Duck, "and"},    {Subject::Octopus, "blæksprutte"},
};

} // namespace dots
