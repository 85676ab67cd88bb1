/*
 * Names the class Principale without defining it, so includers need no definition.
 */
#pragma once
class Principale;
