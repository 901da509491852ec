/*
 * Fills a tween record from eight arguments; alpha stays NULL_VALUE and the callbacks stay empty
 * until set.
 */
#include "util/VyTweenObject.h"

#include <utility>

VyTweenObject::VyTweenObject(float x, float y, float z, float time, float delay, std::string easeType, bool islocal,
                             bool ignoretimescale)
    : time(time),
      delay(delay),
      easeType(std::move(easeType)),
      x(x),
      y(y),
      z(z),
      islocal(islocal),
      ignoretimescale(ignoretimescale) {}
