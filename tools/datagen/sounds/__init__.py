"""Synthesised exploration sounds."""
