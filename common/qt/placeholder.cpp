namespace commun {}
