#pragma once
class Propre {};
