"""Skies and scenery behind the maze."""
